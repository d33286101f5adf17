// The only Android-specific source of the engine (built for Android alone): it reads what the
// device says about itself through SDL's Android calls and the activity over JNI. Everything
// decided from these facts lives in common code (DecideDevice, the event translator).

#include "Engine/Platform/DeviceFacts.h"

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

namespace engine {
namespace {

// Build.MODEL, "Pixel 7" and the like.
std::string ReadModel(JNIEnv* env) {
    jclass build = env->FindClass("android/os/Build");
    if (!build) return {};
    jfieldID field = env->GetStaticFieldID(build, "MODEL", "Ljava/lang/String;");
    auto text = field ? static_cast<jstring>(env->GetStaticObjectField(build, field)) : nullptr;
    std::string model;
    if (text) {
        const char* chars = env->GetStringUTFChars(text, nullptr);
        model = chars ? chars : "";
        env->ReleaseStringUTFChars(text, chars);
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(build);
    return model;
}

// activity.getWindow().getDecorView().getRootWindowInsets().getDisplayCutout() (API 28+):
// the safe insets in pixels; zero on older systems or phones without a cut-out.
ScreenInsets ReadCutout(JNIEnv* env, jobject activity) {
    ScreenInsets insets;
    auto call = [env](jobject target, const char* name, const char* signature) -> jobject {
        if (!target) return nullptr;
        jclass type = env->GetObjectClass(target);
        jmethodID method = env->GetMethodID(type, name, signature);
        env->DeleteLocalRef(type);
        if (!method) {
            env->ExceptionClear();
            return nullptr;
        }
        jobject result = env->CallObjectMethod(target, method);
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            return nullptr;
        }
        return result;
    };
    jobject window = call(activity, "getWindow", "()Landroid/view/Window;");
    jobject decor = call(window, "getDecorView", "()Landroid/view/View;");
    jobject rootInsets = call(decor, "getRootWindowInsets", "()Landroid/view/WindowInsets;");
    jobject cutout = call(rootInsets, "getDisplayCutout", "()Landroid/view/DisplayCutout;");
    if (cutout) {
        jclass type = env->GetObjectClass(cutout);
        auto side = [&](const char* name) {
            jmethodID method = env->GetMethodID(type, name, "()I");
            return method ? static_cast<int>(env->CallIntMethod(cutout, method)) : 0;
        };
        insets = {side("getSafeInsetLeft"), side("getSafeInsetTop"), side("getSafeInsetRight"),
                  side("getSafeInsetBottom")};
        env->DeleteLocalRef(type);
    }
    for (jobject local : {cutout, rootInsets, decor, window})
        if (local) env->DeleteLocalRef(local);
    return insets;
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    DeviceFacts facts;
    facts.platformName = SDL_GetPlatform();
    if (const char* storage = SDL_AndroidGetInternalStoragePath()) facts.internalStorage = storage;
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env) {
        facts.deviceModel = ReadModel(env);
        if (activity) facts.safeInsets = ReadCutout(env, activity);
    }
    if (activity && env) env->DeleteLocalRef(activity);
    return facts;
}

}  // namespace engine
