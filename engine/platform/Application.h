#pragma once
// Facts about the running application and the calls the game makes of the platform.
// In our builds the platform flags are all false unless a test sets them; URLs are
// recorded (and, in the window, handed to the desktop opener without a shell).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
enum class RuntimePlatform { LinuxPlayer, LinuxEditor, Android, IPhonePlayer };

class Application {
public:
    static std::string version();
    static std::string productName();
    static std::string identifier();
    static RuntimePlatform platform();
    static bool isEditor();
    static bool isMobilePlatform();
    static std::string persistentDataPath();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);  // a setting; tests flip it

    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    // Where OpenURL hands its argument in the window (set by the front end).
    static void SetURLOpener(std::function<void(const std::string&)> opener);

    static void Quit();
    static bool quitRequested();

    static bool isFocused();
    static bool isPaused();
    // Engine side and tests: raise the pause, focus and low-memory notifications.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static void SimulateLowMemory();
    static Event<>& lowMemory();

    // Test hooks for the platform flags.
    static void SetPlatformForTests(RuntimePlatform p);
    static void SetVersion(std::string version);

    static void Reset();
};

// Memory and device facts.
class SystemInfo {
public:
    // In megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);
    static std::string deviceModel();
    static std::string deviceUniqueIdentifier();
    static std::string operatingSystem();
    static int processorCount();
};

// Recorded no-ops: the game asks for a collection and an asset unload on low memory.
class GarbageCollector {
public:
    static void Collect();
    static int collectCount();
};
class Resources {
public:
    static void UnloadUnusedAssets();
    static int unloadCount();
};

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

struct Resolution {
    int width = 1080;
    int height = 1920;
    int refreshRate = 60;
};

#include "engine/math/Rect.h"

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static Resolution currentResolution();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    // Engine side: the window or a test sets the screen.
    static void SetSize(int width, int height, int refreshRate = 60);
    static void SetSafeArea(Rect area);
    static void Reset();
};
