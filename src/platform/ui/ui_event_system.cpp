#include "platform/ui/ui_event_system.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/drag_handle.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {

// One finger (or the mouse) from the frame it goes down to the frame it lifts.
struct UiEventSystem::Finger {
    int id = 0;
    glm::vec2 downPixel{0.0f};
    glm::vec2 lastPixel{0.0f};
    bool overUi = false;
    bool finished = false;
    UiControl* held = nullptr;
    std::weak_ptr<const bool> heldAlive;
    // The scroll view around a held button, toggle or field, which takes over once the
    // finger moves far enough.
    ScrollView* scroll = nullptr;
    std::weak_ptr<const bool> scrollAlive;
    bool scrolling = false;
    bool dragging = false;  // the held control is a drag handle

    UiControl* control() const { return heldAlive.expired() ? nullptr : held; }
    void hold(UiControl* control) {
        held = control;
        heldAlive = control ? control->lifetime() : std::weak_ptr<const bool>{};
    }
    void letGo() {
        if (auto* pressed = dynamic_cast<Selectable*>(control())) pressed->pressed = false;
        if (auto* handle = dragging ? dynamic_cast<DragHandle*>(control()) : nullptr)
            handle->onRelease.invoke();
        hold(nullptr);
        scrolling = false;
        dragging = false;
    }
};

// What lies under a point: the raycast target, the control that takes the touch, and the
// scroll view around that control.
struct UiEventSystem::Hit {
    SceneObject* target = nullptr;
    UiControl* control = nullptr;
    ScrollView* scroll = nullptr;
};

namespace {

bool takesTouches(const SceneObject& object) {
    for (const auto& c : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    }
    return false;
}

// Children draw over their parent, later siblings over earlier ones, so the search runs
// from the last child down and the parent comes last.
SceneObject* topmostTarget(SceneObject& object, const UiBox& box, const UiBox& clip,
                           glm::vec2 point) {
    const UiBox childClip = ScrollView::isViewport(object) ? clip.intersect(box) : clip;
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        SceneObject& child = **it;
        if (!child.activeInScene()) continue;
        const UiBox childBox = UiLayout::placeInParent(child, box);
        if (auto* found = topmostTarget(child, childBox, childClip, point)) return found;
    }
    if (clip.contains(point) && box.contains(point) && takesTouches(object)) return &object;
    return nullptr;
}

// A control that can take a touch now; a control that is switched off lets the touch through
// to the one around it (a disabled button on a scrolling map still lets the map scroll).
UiControl* acceptingControl(const SceneObject& object) {
    for (const auto& c : object.components()) {
        auto* control = dynamic_cast<UiControl*>(c.get());
        if (!control || !control->isActiveAndEnabled()) continue;
        const auto* selectable = dynamic_cast<const Selectable*>(control);
        if (!selectable || selectable->interactable) return control;
    }
    return nullptr;
}

ScrollView* enclosingScroll(const SceneObject* from) {
    for (; from; from = from->parent())
        if (auto* view = from->get<ScrollView>(); view && view->isActiveAndEnabled()) return view;
    return nullptr;
}

}  // namespace

UiEventSystem::UiEventSystem(Engine& host, int inputGroup) : engine(host), group(inputGroup) {}

UiEventSystem::~UiEventSystem() = default;

std::vector<Canvas*> UiEventSystem::routedCanvases() const {
    auto canvases = Canvas::inDrawOrder(engine);
    std::erase_if(canvases, [this](const Canvas* c) { return c->inputGroup != group; });
    return canvases;
}

UiEventSystem::Hit UiEventSystem::hitTest(glm::vec2 pixel, glm::vec2 screenSize) const {
    const glm::vec2 point = UiLayout::screenToReference(pixel, screenSize);
    const UiBox screenBox = UiLayout::canvasBox(screenSize);
    const auto canvases = routedCanvases();
    Hit hit;
    for (auto it = canvases.rbegin(); it != canvases.rend() && !hit.target; ++it)
        hit.target = topmostTarget((*it)->object(), screenBox, screenBox, point);
    for (SceneObject* o = hit.target; o && !hit.control; o = o->parent())
        hit.control = acceptingControl(*o);
    if (hit.control) hit.scroll = enclosingScroll(&hit.control->object());
    return hit;
}

UiControl* UiEventSystem::controlAt(glm::vec2 pixel, glm::vec2 screenSize) const {
    return hitTest(pixel, screenSize).control;
}

SceneObject* UiEventSystem::raycast(glm::vec2 pixel, glm::vec2 screenSize) const {
    return hitTest(pixel, screenSize).target;
}

void UiEventSystem::update(Input& input) {
    const glm::vec2 screenSize(input.screenSize());
    const glm::vec2 margins = SafeArea::margins(input.screenInsets());
    // The canvases only need telling when the screen or the scene changed.
    if (screenSize != canvasesToldSize || margins != canvasesToldMargins ||
        engine.structureVersion() != canvasesToldVersion) {
        for (Canvas* canvas : routedCanvases()) {
            canvas->setScreenSize(screenSize);
            canvas->setSafeMargins(margins);
        }
        canvasesToldSize = screenSize;
        canvasesToldMargins = margins;
        canvasesToldVersion = engine.structureVersion();
    }

    // A finger stays known through the frame it lifts in, so the game can still ask about it.
    std::erase_if(fingers, [&](const Finger& f) {
        if (f.finished) return true;
        if (f.id == mouseId) return input.touchCount() > 0;
        return std::none_of(input.touches().begin(), input.touches().end(),
                            [&](const Touch& t) { return t.id == f.id; });
    });
    if (focus && (focusAlive.expired() || !focus->isFocused())) focus = nullptr;

    for (const Touch& touch : input.touches())
        track(touch.id, touch.phase, touch.position, screenSize);

    trackMouse(input, screenSize);

    if (input.backPressed()) {
        if (ClosesOnBack* dialog = topmostDialog()) {
            input.takeBackPress();
            if (dialog->onBack) dialog->onBack();
        }
    }
    steerKeyboardFocus(input, screenSize);
}

// The mouse stands in for a finger on the desktop; while fingers touch, the pointer mirrors
// one of them and is not a contact of its own.
void UiEventSystem::trackMouse(const Input& input, glm::vec2 screenSize) {
    if (input.touchCount() > 0) {
        mouseWasHeld = false;
        return;
    }
    const bool held = input.pointerHeld();
    if (input.pointerPressed() || (held && !mouseWasHeld))
        track(mouseId, TouchPhase::Began, input.pointerPosition(), screenSize);
    else if (held)
        track(mouseId, TouchPhase::Moved, input.pointerPosition(), screenSize);
    else if (mouseWasHeld || input.pointerReleased())
        track(mouseId, TouchPhase::Ended, input.pointerPosition(), screenSize);
    mouseWasHeld = held;
}

void UiEventSystem::track(int id, TouchPhase phase, glm::vec2 pixel, glm::vec2 screenSize) {
    auto it =
        std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
    if (it == fingers.end()) {
        // A finger first seen after its start went down before this system watched it: it
        // belongs to whatever it started on, not to the UI.
        if (phase != TouchPhase::Began) return;
        Finger& finger = fingers.emplace_back();
        finger.id = id;
        finger.downPixel = finger.lastPixel = pixel;
        begin(finger, screenSize);
        return;
    }
    Finger& finger = *it;
    if (finger.finished) return;
    switch (phase) {
        case TouchPhase::Began:  // an up we never saw: carry on as a move
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            move(finger, pixel, screenSize);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            end(finger, pixel, screenSize, phase == TouchPhase::Canceled);
            break;
    }
}

void UiEventSystem::begin(Finger& finger, glm::vec2 screenSize) {
    const Hit hit = hitTest(finger.downPixel, screenSize);
    finger.overUi = hit.target != nullptr;
    if (focus && hit.control != focus) clearFocus();
    if (!hit.control) return;

    finger.hold(hit.control);
    if (dynamic_cast<ScrollView*>(hit.control)) {
        finger.scrolling = true;
        return;
    }
    if (auto* handle = dynamic_cast<DragHandle*>(hit.control)) {
        finger.dragging = true;
        handle->onPress.invoke();
        return;
    }
    if (auto* pressed = dynamic_cast<Selectable*>(hit.control)) pressed->pressed = true;
    if (hit.scroll) {
        finger.scroll = hit.scroll;
        finger.scrollAlive = hit.scroll->lifetime();
    }
    if (auto* field = dynamic_cast<InputField*>(hit.control)) setFocus(*field);
    // A slider jumps to the finger at once, and keeps it however far it goes.
    if (dynamic_cast<Slider*>(hit.control)) move(finger, finger.downPixel, screenSize);
}

void UiEventSystem::move(Finger& finger, glm::vec2 pixel, glm::vec2 screenSize) {
    const glm::vec2 last = finger.lastPixel;
    finger.lastPixel = pixel;
    UiControl* control = finger.control();
    if (!control) return;
    const glm::vec2 point = UiLayout::screenToReference(pixel, screenSize);

    if (auto* slider = dynamic_cast<Slider*>(control)) {
        if (const auto track = UiLayout::place(slider->track(), screenSize))
            slider->userSetValue(slider->valueAt(point, track->reference));
        return;
    }
    if (finger.scrolling || finger.dragging) {
        const glm::vec2 from = UiLayout::screenToReference(last, screenSize);
        if (finger.dragging)
            static_cast<DragHandle*>(control)->onDrag.invoke(point - from);
        else
            static_cast<ScrollView*>(control)->dragBy(point - from);
        return;
    }
    const glm::vec2 down = UiLayout::screenToReference(finger.downPixel, screenSize);
    if (finger.scrollAlive.expired() || glm::distance(point, down) <= dragThreshold) return;
    // The press turns into a scroll: the control is let go without a click and the content
    // catches up with the finger.
    ScrollView* view = finger.scroll;
    finger.letGo();
    finger.hold(view);
    finger.scrolling = true;
    view->dragBy(point - down);
}

void UiEventSystem::end(Finger& finger, glm::vec2 pixel, glm::vec2 screenSize, bool canceled) {
    if (pixel != finger.lastPixel) move(finger, pixel, screenSize);
    finger.finished = true;
    UiControl* control = finger.scrolling || finger.dragging ? nullptr : finger.control();
    finger.letGo();
    if (canceled || !control) return;
    // A click needs the finger to lift over the control it went down on.
    if (hitTest(pixel, screenSize).control != control) return;
    if (auto* button = dynamic_cast<Button*>(control))
        button->press();
    else if (auto* toggle = dynamic_cast<Toggle*>(control))
        toggle->userSetIsOn(!toggle->isOn());
}

bool UiEventSystem::pointerOverUi(int touchId) const {
    return std::any_of(fingers.begin(), fingers.end(),
                       [touchId](const Finger& f) { return f.id == touchId && f.overUi; });
}

UiControl* UiEventSystem::heldControl(int touchId) const {
    for (const Finger& f : fingers)
        if (f.id == touchId && !f.finished) return f.control();
    return nullptr;
}

InputField* UiEventSystem::focusedField() const {
    if (!focus || focusAlive.expired() || !focus->isFocused()) return nullptr;
    return focus;
}

void UiEventSystem::typeText(std::string_view typed) {
    if (InputField* field = focusedField()) field->typeText(typed);
}

void UiEventSystem::backspace() {
    if (InputField* field = focusedField()) field->backspace();
}

void UiEventSystem::clearFocus() {
    InputField* field = focusedField();
    focus = nullptr;
    focusAlive.reset();
    if (field) field->unfocus();
}

void UiEventSystem::setFocus(InputField& field) {
    if (focusedField() == &field) return;
    clearFocus();
    if (!field.focus()) return;
    focus = &field;
    focusAlive = field.lifetime();
}

}  // namespace mg
