/*
 * Carries calls both ways between the game and its Java activity. JNI_OnLoad stores the virtual
 * machine, without which the outgoing calls fail. Those go through withActivity(), which gets the
 * thread's environment and a frame for local references, and findAndInvoke(), which looks up the
 * activity and the method and runs the caller's lambda. In the other direction, the exported
 * functions pass the end of a video on to the game.
 */
#include "JniActivity.h"

#include "core/PlatformBridge.h"

#include <jni.h>

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr const char* kActivityClass = "org/pebblekin/GameActivity";
constexpr engine::ActivityMethod kGetActivity{"getJavaActivity", "()Ljava/lang/Object;"};
constexpr engine::ActivityMethod kVibrate{"vibrate", "(F)V"};

JavaVM* g_javaVm = nullptr;

/// Clears a pending exception, with which no further JNI call may be made. True if there was one.
bool threw(JNIEnv& env) {
    // Has to be read before the clearing, which would make it false.
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

/// Null on failure. NewStringUTF won't do: it takes modified UTF-8, and may abort on anything else.
jobject newString(JNIEnv& env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    if (threw(env))
        return nullptr;
    // Needs no check of its own: the range is exactly the array's, so it can't be out of bounds.
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    // NewStringUTF is fine for this plain ASCII name, which is the same in modified UTF-8.
    const jstring charset = env.NewStringUTF("UTF-8");
    if (threw(env))
        return nullptr;
    const jclass type = env.FindClass("java/lang/String");
    if (threw(env))
        return nullptr;
    const jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    if (threw(env))
        return nullptr;
    const jobject string = env.NewObject(type, constructor, bytes, charset);
    return threw(env) ? nullptr : string;
}

// Each lookup is checked before the next JNI call, as none may follow a pending exception.
bool findAndInvoke(JNIEnv& env, engine::ActivityMethod method, auto invoke) {
    const jclass type = env.FindClass(kActivityClass);
    if (threw(env))
        return false;
    const jmethodID getActivity = env.GetStaticMethodID(type, kGetActivity.name, kGetActivity.signature);
    if (threw(env))
        return false;
    const jobject activity = env.CallStaticObjectMethod(type, getActivity);
    // Null needs its own test, because IsInstanceOf() says true for it. The type matters since the
    // method is looked up in kActivityClass and its id may only be used on such an object.
    if (threw(env) || !activity || !env.IsInstanceOf(activity, type))
        return false;
    const jmethodID id = env.GetMethodID(type, method.name, method.signature);
    if (threw(env))
        return false;
    const bool invoked = invoke(env, activity, id);
    // threw() stands first so that it runs even when invoke reports failure; otherwise an
    // exception could stay pending.
    return !threw(env) && invoked;
}

/// Runs `invoke(env, activity, methodId)` if the method can be reached; true if all went well.
bool withActivity(engine::ActivityMethod method, auto invoke) {
    // Enough for the six that a call with text makes: the class and the activity, then the bytes,
    // charset, class and result in newString().
    constexpr jint kLocalReferences = 8;
    JNIEnv* env = nullptr;
    // Also fails on a thread that isn't attached to the JVM; it is not attached here.
    if (!g_javaVm || g_javaVm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK)
        return false;
    // The frame loop may never return to Java, which would otherwise free the local references.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending.
        env->ExceptionClear();
        return false;
    }
    const bool succeeded = findAndInvoke(*env, method, invoke);
    // Frees the references made since the push, so a lambda must not let one escape.
    env->PopLocalFrame(nullptr);
    return succeeded;
}

} // namespace

namespace platform {

bool JniActivity::call(engine::ActivityMethod method, const std::optional<std::string>& argument) {
    return withActivity(method, [&](JNIEnv& env, jobject activity, jmethodID id) {
        const jvalue text{.l = argument ? newString(env, *argument) : nullptr};
        // Tells a string that could not be made from an argument that was not given, which goes to
        // Java as null.
        if (argument && !text.l)
            return false;
        env.CallVoidMethodA(activity, id, &text);
        return true;
    });
}

std::optional<int> JniActivity::callForInt(engine::ActivityMethod method) {
    int result = 0;
    const bool answered = withActivity(method, [&](JNIEnv& env, jobject activity, jmethodID id) {
        result = env.CallIntMethod(activity, id);
        return true;
    });
    return answered ? std::optional{result} : std::nullopt;
}

void JniActivity::vibrate(float seconds) {
    withActivity(kVibrate, [&](JNIEnv& env, jobject activity, jmethodID id) {
        const jvalue duration{.f = seconds};
        env.CallVoidMethodA(activity, id, &duration);
        return true;
    });
}

} // namespace platform

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    g_javaVm = vm;
    return kJniVersion;
}

// Java finds this function by its name, which spells out the package, class and method. Renaming
// any of them on one side breaks the link.
JNIEXPORT void JNICALL Java_org_pebblekin_GameActivity_cppVideoEnd(JNIEnv*, jobject) {
    cppVideoEnd();
}

JNIEXPORT void JNICALL Java_org_pebblekin_GameActivity_cppVideoNone(JNIEnv*, jobject) {
    cppVideoNone();
}

JNIEXPORT void JNICALL Java_org_pebblekin_GameActivity_cppVideoSkip(JNIEnv*, jobject) {
    cppVideoSkip();
}

} // extern "C"
