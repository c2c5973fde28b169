/*
 * Holds the application, device and screen facts the game reads, in two static records: one for
 * the application, memory figure and counters, one for the screen. Most setters only store a value
 * that the matching getter returns. Pause, focus and low memory also notify listeners, and OpenURL
 * passes its link to an opener if one is set. Each record has its own Reset, so restoring every
 * default takes both calls.
 */
#include "engine/platform/Application.h"

#include <thread>

#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/prefs/PlayerPrefs.h"

#ifndef VELKARO_VERSION
// Used only when the build defines no version. It is also the value Application::Reset goes back
// to after SetVersion.
#define VELKARO_VERSION "0.1.0"
#endif

namespace {
struct AppState {
    std::string version = VELKARO_VERSION;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> opener;
    bool quit = false;
    bool focused = true;
    bool paused = false;
    Event<> lowMemory;
    int memoryMb = 4096;
    int gcCount = 0;
    int unloadCount = 0;
};
// Built on first call, so code running during the static initialisation of other source files can
// already use it.
AppState& A() {
    static AppState s;
    return s;
}

struct ScreenState {
    Resolution res;
    // Matches the default 1080 by 1920 of Resolution; change the two together, or the safe area no
    // longer covers the default screen.
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
ScreenState& Sc() {
    static ScreenState s;
    return s;
}
}  // namespace

std::string Application::version() {
    return A().version;
}
std::string Application::productName() {
    return "Velkaro";
}
std::string Application::identifier() {
    return "com.velkaro.game";
}
RuntimePlatform Application::platform() {
    return A().platform;
}
bool Application::isEditor() {
    return A().platform == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
    // Derived from the same value as isEditor(), so the two can't both be true; with the default
    // LinuxPlayer both are false.
    return A().platform == RuntimePlatform::Android || A().platform == RuntimePlatform::IPhonePlayer;
}
std::string Application::persistentDataPath() {
    return PersistentData::folder();
}

int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}

NetworkReachability Application::internetReachability() {
    return A().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    A().reachability = r;
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the opener runs and whatever it does with the link, so openedURLs() lists
    // requests, not successes.
    A().urls.push_back(url);
    // Calling an empty std::function throws, hence the test; setting an empty opener turns the
    // hand-over off.
    if (A().opener) A().opener(url);
}
const std::vector<std::string>& Application::openedURLs() {
    return A().urls;
}
void Application::SetURLOpener(std::function<void(const std::string&)> opener) {
    A().opener = std::move(opener);
}

void Application::Quit() {
    // Only raises a flag: the caller carries on, and whoever runs the main loop has to poll
    // quitRequested().
    A().quit = true;
}
bool Application::quitRequested() {
    return A().quit;
}

bool Application::isFocused() {
    return A().focused;
}
bool Application::isPaused() {
    return A().paused;
}

void Application::SetPaused(bool paused) {
    // Repeated values stop here, so two SetPaused(true) calls in a row give one broadcast and one
    // save.
    if (A().paused == paused) return;
    A().paused = paused;
    // The flag is set first so that handlers see the new isPaused(), and the save comes last so
    // that preferences written by those handlers are included.
    World::Get().BroadcastApplicationPause(paused);
    // A paused app may be killed without warning: keep what the player has done.
    if (paused) PlayerPrefs::Save();
}

void Application::SetFocused(bool focused) {
    if (A().focused == focused) return;
    A().focused = focused;
    World::Get().BroadcastApplicationFocus(focused);
}

void Application::SimulateLowMemory() {
    A().lowMemory.Invoke();
}
Event<>& Application::lowMemory() {
    return A().lowMemory;
}

void Application::SetPlatformForTests(RuntimePlatform p) {
    A().platform = p;
}
void Application::SetVersion(std::string version) {
    A().version = std::move(version);
}

void Application::Reset() {
    // Also drops the URL opener, the low-memory listeners, the recorded links and the counters. No
    // pause or focus broadcast is sent, even if those flags change.
    A() = AppState{};
}

int SystemInfo::systemMemorySize() {
    return A().memoryMb;
}
void SystemInfo::SetSystemMemorySize(int megabytes) {
    A().memoryMb = megabytes;
}
std::string SystemInfo::deviceModel() {
    return "Velkaro Desktop";
}
std::string SystemInfo::deviceUniqueIdentifier() {
    return "velkaro-desktop-device";
}
std::string SystemInfo::operatingSystem() {
    return "Linux";
}
int SystemInfo::processorCount() {
    // hardware_concurrency may return 0 when the count is unknown, and that 0 is passed on.
    return static_cast<int>(std::thread::hardware_concurrency());
}

void GarbageCollector::Collect() {
    ++A().gcCount;
}
int GarbageCollector::collectCount() {
    return A().gcCount;
}
void Resources::UnloadUnusedAssets() {
    ++A().unloadCount;
}
int Resources::unloadCount() {
    return A().unloadCount;
}

int Screen::width() {
    return Sc().res.width;
}
int Screen::height() {
    return Sc().res.height;
}
float Screen::dpi() {
    return 420.0f;
}
Rect Screen::safeArea() {
    return Sc().safeArea;
}
Resolution Screen::currentResolution() {
    return Sc().res;
}
ScreenOrientation Screen::orientation() {
    return Sc().orientation;
}
void Screen::SetOrientation(ScreenOrientation o) {
    Sc().orientation = o;
}
int Screen::sleepTimeout() {
    return Sc().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    Sc().sleepTimeout = value;
}
void Screen::SetSize(int width, int height, int refreshRate) {
    Sc().res = {width, height, refreshRate};
    // A new size makes the whole screen the safe area: 800 by 600 gives (0, 0, 800, 600). Call
    // SetSafeArea after SetSize, or its value is overwritten.
    Sc().safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}
void Screen::SetSafeArea(Rect area) {
    Sc().safeArea = area;
}
void Screen::Reset() {
    Sc() = ScreenState{};
}
