package com.marrowgate.game;

import android.content.res.AssetManager;
import android.system.ErrnoException;
import android.system.Os;
import android.util.Log;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

import org.libsdl.app.SDLActivity;

/**
 * SDL's activity for the game. The game reads its assets from files and keeps its data in
 * folders, as on the desktop: before it starts, the assets packed in the APK are copied
 * into the app's own storage (once per version), and the environment names the folders.
 * Links, the share sheet and the network state go through SDL and JNI from the game.
 */
public class MarrowgateActivity extends SDLActivity {
    private static final String TAG = "Marrowgate";
    /** Read over the game's settings.toml on a phone. */
    private static final String PHONE_SETTINGS = "android.toml";
    private static final String COPIED_VERSION = ".copied-version";
    /** Folders the system itself lists among an APK's assets. */
    private static final java.util.Set<String> SYSTEM_ASSETS =
            new java.util.HashSet<>(java.util.Arrays.asList("images", "webkit"));

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected String[] getArguments() {
        File assets = new File(getFilesDir(), "assets");
        try {
            copyAssetsOnce(assets);
            Os.setenv("MARROWGATE_ASSETS", assets.getPath(), true);
            Os.setenv("XDG_DATA_HOME", getFilesDir().getPath(), true);
            Os.setenv("XDG_CACHE_HOME", getCacheDir().getPath(), true);
        } catch (IOException | ErrnoException e) {
            Log.e(TAG, "cannot lay out the game's files", e);
        }
        return new String[] {"--settings", new File(assets, PHONE_SETTINGS).getPath()};
    }

    private void copyAssetsOnce(File target) throws IOException {
        String version = String.valueOf(BuildConfig.VERSION_CODE);
        File stamp = new File(target, COPIED_VERSION);
        if (stamp.exists() && version.equals(readText(stamp))) return;
        copyTree(getAssets(), "", target);
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes("UTF-8"));
        }
    }

    private static void copyTree(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int read; (read = in.read(buffer)) > 0; ) out.write(buffer, 0, read);
            }
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
        for (String child : children) {
            if (path.isEmpty() && SYSTEM_ASSETS.contains(child)) continue;
            copyTree(assets, path.isEmpty() ? child : path + "/" + child, new File(target, child));
        }
    }

    private static String readText(File file) throws IOException {
        try (InputStream in = new java.io.FileInputStream(file)) {
            java.io.ByteArrayOutputStream text = new java.io.ByteArrayOutputStream();
            byte[] buffer = new byte[256];
            for (int read; (read = in.read(buffer)) > 0; ) text.write(buffer, 0, read);
            return text.toString("UTF-8");
        }
    }
}
