/*
 * Answers the game's questions to Android by calling Java methods through JNI, and compiles to
 * nothing on other platforms. Each public method that uses JNI fetches the environment and the
 * activity anew, then walks from object to object, looking up methods by name and signature.
 * References are held in Local so that they are released on every early return. A Java exception
 * is cleared and turned into a plain fallback: an empty name, default insets, no network, or a
 * share that quietly ends.
 */
#ifdef __ANDROID__
#include "frontend/android_device.hpp"

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include <algorithm>
#include <string>

namespace mg {

namespace {

// A local reference that is given back when it goes out of scope.
template <class T>
class Local {
public:
    // Takes over the reference. Both arguments may be null, which lets callers wrap the activity
    // first and test it together with the environment afterwards.
    Local(JNIEnv* owner, T held) : env(owner), ref(held) {}
    ~Local() {
        if (env && ref) env->DeleteLocalRef(ref);
    }
    // A copy would delete the same reference twice.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }

private:
    // A JNI environment belongs to one thread, so a Local must be destroyed on the thread that
    // made it.
    JNIEnv* env;
    T ref;
};

JNIEnv* jni() {
    // SDL returns the environment of the calling thread, attaching the thread if needed, so the
    // result is asked for each time and not stored.
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

// A Java exception thrown by a call is cleared; the call counts as failed.
bool failed(JNIEnv* env) {
    // Has to follow a call that may throw before the next ordinary JNI call, because JNI permits
    // only a few calls while an exception is pending.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jstring text(JNIEnv* env, std::string_view value) {
    // A string_view need not end in a zero byte, so it is copied into a string first. Java makes
    // its own copy, so the temporary may go; the caller owns the returned reference.
    return env->NewStringUTF(std::string(value).c_str());
}

jobject staticString(JNIEnv* env, jclass type, const char* field) {
    // The returned local reference is the caller's to release, which the callers do by wrapping it
    // in Local.
    return env->GetStaticObjectField(type,
                                     env->GetStaticFieldID(type, field, "Ljava/lang/String;"));
}

}  // namespace

std::string AndroidDevice::packageName() {
    JNIEnv* env = jni();
    // SDL hands out a new local reference to the activity on each call, so it has to be released
    // like the others.
    Local<jobject> activity(env, static_cast<jobject>(SDL_AndroidGetActivity()));
    if (!env || !activity) return {};
    Local<jclass> type(env, env->GetObjectClass(activity.get()));
    const jmethodID get = env->GetMethodID(type.get(), "getPackageName", "()Ljava/lang/String;");
    Local<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(activity.get(), get)));
    if (failed(env) || !name) return {};
    const char* chars = env->GetStringUTFChars(name.get(), nullptr);
    // Copied before the release, after which the characters are no longer valid.
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(name.get(), chars);
    return out;
}

namespace {

// obj.name() for a method taking nothing and returning an object of that signature; null
// when there is none (an older system) or it threw.
jobject callObject(JNIEnv* env, jobject obj, const char* name, const char* signature) {
    // Passing null through lets lookups be chained: if getWindow gives null, getDecorView and
    // getRootWindowInsets do too, and the caller tests only the last result.
    if (!obj) return nullptr;
    Local<jclass> type(env, env->GetObjectClass(obj));
    const jmethodID method = env->GetMethodID(type.get(), name, signature);
    // A missing method raises NoSuchMethodError as well as returning null, so the exception must
    // be cleared even though the lookup has already shown its failure.
    if (failed(env) || !method) return nullptr;
    jobject out = env->CallObjectMethod(obj, method);
    return failed(env) ? nullptr : out;
}

int callInt(JNIEnv* env, jobject obj, const char* name) {
    // Unlike callObject, this needs a non-null object; callers test theirs first. A missing method
    // or an exception reads as 0.
    Local<jclass> type(env, env->GetObjectClass(obj));
    const jmethodID method = env->GetMethodID(type.get(), name, "()I");
    if (failed(env) || !method) return 0;
    const jint out = env->CallIntMethod(obj, method);
    return failed(env) ? 0 : static_cast<int>(out);
}

// The largest of the four corners' radii (WindowInsets.getRoundedCorner, Android 12 on).
float cornerRadius(JNIEnv* env, jobject insets) {
    Local<jclass> type(env, env->GetObjectClass(insets));
    const jmethodID corner =
        env->GetMethodID(type.get(), "getRoundedCorner", "(I)Landroid/view/RoundedCorner;");
    // On a system without this method the radius is simply 0.
    if (failed(env) || !corner) return 0.0f;
    int largest = 0;
    // Android numbers the corner positions 0 to 3. A square corner gives null and is skipped:
    // radii of 90, 90 and 60 with one null give 90. The reference to each corner is released at
    // the end of its pass.
    for (jint position = 0; position < 4; ++position) {
        Local<jobject> rounded(env, env->CallObjectMethod(insets, corner, position));
        if (failed(env) || !rounded) continue;
        largest = std::max(largest, callInt(env, rounded.get(), "getRadius"));
    }
    return static_cast<float>(largest);
}

}  // namespace

ScreenInsets AndroidDevice::screenInsets() {
    JNIEnv* env = jni();
    Local<jobject> activity(env, static_cast<jobject>(SDL_AndroidGetActivity()));
    if (!env || !activity) return {};
    Local<jobject> window(env,
                          callObject(env, activity.get(), "getWindow", "()Landroid/view/Window;"));
    Local<jobject> decor(env,
                         callObject(env, window.get(), "getDecorView", "()Landroid/view/View;"));
    Local<jobject> insets(
        env, callObject(env, decor.get(), "getRootWindowInsets", "()Landroid/view/WindowInsets;"));
    if (!insets) return {};
    ScreenInsets hidden;
    // Read before the cutout and independently of it, as a screen can have rounded corners and no
    // cutout.
    hidden.cornerRadius = cornerRadius(env, insets.get());
    Local<jobject> cutout(
        env, callObject(env, insets.get(), "getDisplayCutout", "()Landroid/view/DisplayCutout;"));
    // Without a cutout, or on a system that lacks the method, the four sides keep their defaults.
    if (cutout) {
        hidden.left = static_cast<float>(callInt(env, cutout.get(), "getSafeInsetLeft"));
        hidden.top = static_cast<float>(callInt(env, cutout.get(), "getSafeInsetTop"));
        hidden.right = static_cast<float>(callInt(env, cutout.get(), "getSafeInsetRight"));
        hidden.bottom = static_cast<float>(callInt(env, cutout.get(), "getSafeInsetBottom"));
    }
    return hidden;
}

Device::Launch AndroidDevice::launchUrl(const std::string& url) {
    // SDL reports 0 when the request was handed to the system. Opened therefore says nothing about
    // whether the page loaded.
    return SDL_OpenURL(url.c_str()) == 0 ? Launch::Opened : Launch::Failed;
}

// An ACTION_SEND intent of type text/plain with the subject and the text as extras, wrapped
// in the chooser titled chooserTitle and started from the activity.
void AndroidDevice::share(std::string_view subject, std::string_view body,
                          std::string_view chooserTitle) {
    JNIEnv* env = jni();
    Local<jobject> activity(env, static_cast<jobject>(SDL_AndroidGetActivity()));
    if (!env || !activity) return;
    Local<jclass> intentType(env, env->FindClass("android/content/Intent"));
    if (failed(env) || !intentType) return;
    // A borrowed handle, valid only while intentType lives.
    const jclass type = intentType.get();
    Local<jobject> action(env, staticString(env, type, "ACTION_SEND"));
    Local<jobject> subjectKey(env, staticString(env, type, "EXTRA_SUBJECT"));
    Local<jobject> textKey(env, staticString(env, type, "EXTRA_TEXT"));
    if (failed(env)) return;
    Local<jobject> intent(
        env, env->NewObject(type, env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V"),
                            action.get()));
    if (failed(env) || !intent) return;
    Local<jstring> mime(env, text(env, "text/plain"));
    // setType and putExtra change the intent in place and return that same intent as a further
    // local reference. The results are kept only so that they are released; the code goes on using
    // intent.
    Local<jobject> typed(
        env, env->CallObjectMethod(
                 intent.get(),
                 env->GetMethodID(type, "setType", "(Ljava/lang/String;)Landroid/content/Intent;"),
                 mime.get()));
    const jmethodID putExtra = env->GetMethodID(
        type, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;");
    Local<jstring> subjectValue(env, text(env, subject));
    Local<jstring> textValue(env, text(env, body));
    Local<jobject> withSubject(
        env, env->CallObjectMethod(intent.get(), putExtra, subjectKey.get(), subjectValue.get()));
    Local<jobject> withText(
        env, env->CallObjectMethod(intent.get(), putExtra, textKey.get(), textValue.get()));
    if (failed(env)) return;
    // createChooser asks for a CharSequence, which a Java String is.
    Local<jstring> title(env, text(env, chooserTitle));
    const jmethodID createChooser = env->GetStaticMethodID(
        type, "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;");
    Local<jobject> chooser(
        env, env->CallStaticObjectMethod(type, createChooser, intent.get(), title.get()));
    if (failed(env) || !chooser) return;
    // The lookup on the activity's actual class also finds the startActivity it inherits.
    Local<jclass> activityType(env, env->GetObjectClass(activity.get()));
    env->CallVoidMethod(
        activity.get(),
        env->GetMethodID(activityType.get(), "startActivity", "(Landroid/content/Intent;)V"),
        chooser.get());
    // The answer is not needed, but the call is: it clears an exception from startActivity that
    // would otherwise still be pending at the next JNI call.
    failed(env);
}

bool AndroidDevice::networkReachable() const {
    JNIEnv* env = jni();
    Local<jobject> activity(env, static_cast<jobject>(SDL_AndroidGetActivity()));
    if (!env || !activity) return false;
    Local<jclass> context(env, env->FindClass("android/content/Context"));
    if (failed(env) || !context) return false;
    Local<jobject> serviceName(env, staticString(env, context.get(), "CONNECTIVITY_SERVICE"));
    // getSystemService is declared to return a plain Object, so the manager's class is taken from
    // the object itself below.
    Local<jobject> manager(
        env, env->CallObjectMethod(activity.get(),
                                   env->GetMethodID(context.get(), "getSystemService",
                                                    "(Ljava/lang/String;)Ljava/lang/Object;"),
                                   serviceName.get()));
    if (failed(env) || !manager) return false;
    Local<jclass> managerType(env, env->GetObjectClass(manager.get()));
    Local<jobject> network(
        env, env->CallObjectMethod(manager.get(),
                                   env->GetMethodID(managerType.get(), "getActiveNetworkInfo",
                                                    "()Landroid/net/NetworkInfo;")));
    // Android returns null when there is no active network, for example in flight mode. A missing
    // permission to read the network state throws instead; both give false.
    if (failed(env) || !network) return false;
    Local<jclass> networkType(env, env->GetObjectClass(network.get()));
    const jboolean connected = env->CallBooleanMethod(
        network.get(), env->GetMethodID(networkType.get(), "isConnected", "()Z"));
    // The exception test comes first, because the returned value means nothing if the call threw.
    // True means the active network is connected, not that a given server answers.
    return !failed(env) && connected == JNI_TRUE;
}

}  // namespace mg
#endif
