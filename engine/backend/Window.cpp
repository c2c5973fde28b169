// The SDL window and its OpenGL context, hooked into the frame: the input phase drains
// the window's events, the rendering phase draws the scene and the UI and presents them.

#include "engine/backend/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/backend/AudioOutput.h"
#include "engine/backend/Drawers.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopOpener.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace {
// The sky behind the track where nothing is drawn.
constexpr float kSky[3] = {0.55f, 0.75f, 0.95f};

// The one window's whole state, shared by the event, drawing and public functions below. Default
// values mean "not there": a null window is closed, and a hook id of 0 is one that Close need not
// remove. Close returns to these defaults by assigning a fresh value, so a new field needs a
// default that is right for a closed window.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int inputHook = 0;
    int renderHook = 0;
    bool vsync = false;
    double lastPresent = 0.0;
    SteadyClock pacing;
    std::string screenshotPath;
    Window::Screenshot screenshot = Window::Screenshot::None;
};
WindowState g;

// Measures in drawable pixels, which on a high-DPI display outnumber window units. A zero size
// leaves the last usable one in Screen, so later divisions and the viewport keep sensible numbers.
void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(g.window, &w, &h);
    if (w > 0 && h > 0) Screen::SetSize(w, h);
}

// Window coordinates (from the top-left) to screen pixels (from the bottom-left).
Vector2 PointerPosition(int x, int y) {
    // With an 800x600 window over 1600x1200 pixels both factors are 2, so a pointer at (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100). The max with 1 guards the division.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(g.window, &ww, &wh);
    float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Arrow key codes lie far above the ASCII range, so PumpEvents cannot narrow them to a char and
// maps them here. The 0 for other keys makes its condition fail, and the key is dropped.
char ArrowKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return Input::UpArrow;
        case SDLK_DOWN:
            return Input::DownArrow;
        case SDLK_RIGHT:
            return Input::RightArrow;
        case SDLK_LEFT:
            return Input::LeftArrow;
        default:
            return 0;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        // SDL sends this for sizes set by the program as well as for those dragged by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Application::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Application::SetPaused(false);
            break;
        default:
            break;
    }
}

// Runs as the Input phase hook and empties SDL's queue. BeginInputFrame comes first, so the events
// below are recorded into the new frame.
void PumpEvents() {
    engine::detail::BeginInputFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // While a text field has the focus the keys are typing, not the game's keys.
                if (EventSystem::Typing()) {
                    const SDL_Keycode k = e.key.keysym.sym;
                    if (e.type == SDL_KEYDOWN && k == SDLK_BACKSPACE) EventSystem::EditKey('\b');
                    // Enter and Escape both reach the field as '\r', so either has the same effect
                    // on it.
                    if (e.type == SDL_KEYDOWN && (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE))
                        EventSystem::EditKey('\r');
                    break;
                }
                // Keys that type a character are named by it (SDL's key codes are ASCII there).
                if (e.key.keysym.sym > 0 && e.key.keysym.sym < 128)
                    engine::detail::InputKeyEvent(static_cast<char>(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                else if (char arrow = ArrowKey(e.key.keysym.sym))
                    engine::detail::InputKeyEvent(arrow, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                EventSystem::TypeText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                engine::detail::InputPointerMoved(PointerPosition(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                Vector2 at = PointerPosition(e.button.x, e.button.y);
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                engine::detail::InputPointerEvent(at, ButtonIndex(e.button.button), down);
                // A tap fires on the press, not the release, and after the pointer event has
                // reached Input.
                if (down && e.button.button == SDL_BUTTON_LEFT) EventSystem::Tap(at);
                break;
            }
            default:
                break;
        }
    }
}

// Must run after the drawing and before the swap, since the back buffer's content is undefined
// once it has been presented.
void SaveScreenshot(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // Rows are packed without padding, as the buffer's size assumes. At a width of 101 a row takes
    // 303 bytes; GL's default alignment of 4 would make it 304 and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top.
    stbi_flip_vertically_on_write(1);
    bool ok = stbi_write_png(g.screenshotPath.c_str(), w, h, 3, pixels.data(), w * 3) != 0;
    g.screenshot = ok ? Window::Screenshot::Saved : Window::Screenshot::Failed;
    if (!ok) Debug::LogError("Could not write the screenshot " + g.screenshotPath);
}

// Without vertical sync the frame rate is held to the target (60 when none is set).
void Pace() {
    if (g.vsync) return;
    int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    // At 60 fps with the last present at 10.000, the next is due at 10.0167; arriving at 10.005
    // sleeps about 11.7 ms.
    double next = g.lastPresent + 1.0 / fps;
    double now = g.pacing.Now();
    if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    // Keeping the due time rather than the waking time stops small oversleeps from adding up. A
    // late frame restarts the schedule from now, so no burst of short frames follows it.
    g.lastPresent = std::max(next, now);
}

void Render() {
    // Before the sources advance over this frame, so the mix starts where they stand.
    engine::detail::QueueAudioOutput(Time::unscaledDeltaTime());
    int w = Screen::width(), h = Screen::height();
    glViewport(0, 0, w, h);
    glClearColor(kSky[0], kSky[1], kSky[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without an active main camera the frame is still presented, with the sky and the UI alone.
    if (const Camera* camera = Camera::main(); camera && camera->isActiveAndEnabled())
        engine::detail::DrawScene(*camera, w, h);
    engine::detail::DrawUi(w, h, Time::unscaledDeltaTime());
    if (g.screenshot == Window::Screenshot::Pending) SaveScreenshot(w, h);
    SDL_GL_SwapWindow(g.window);
    Pace();
}

// Gives Open one exit for failure at any stage: Close checks what exists before releasing it. The
// reason is already a string copy, so SDL's clean-up cannot change it.
bool Fail(const std::string& why) {
    Debug::LogWarning("No window: " + why);
    Window::Close();
    return false;
}
}  // namespace

bool Window::Open(const WindowOptions& options) {
    if (g.window) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
    // SDL falls back to drivers that show nothing when it finds no display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") return Fail("no display for the window");
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    g.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g.window) return Fail(SDL_GetError());
    g.context = SDL_GL_CreateContext(g.window);
    if (!g.context) return Fail(SDL_GetError());
    SDL_GL_MakeCurrent(g.window, g.context);
    // Zero means the driver accepted vertical sync, and the swap then paces the frames; otherwise
    // Pace sleeps.
    g.vsync = SDL_GL_SetSwapInterval(1) == 0;
    // Needs the context made current above.
    if (!engine::detail::InitUiDrawing()) return Fail("the UI could not be set up on this OpenGL context");
    // Typed characters (any script) come as text events, for the focused text field.
    SDL_StartTextInput();
    UpdateScreenSize();
    if (options.audio) engine::detail::OpenAudioOutput();
    g.lastPresent = g.pacing.Now();
    // Hooks are added last, once everything they use is ready, so a failed Open leaves none
    // behind.
    g.inputHook = Engine::AddPhaseHook(EnginePhase::Input, PumpEvents);
    g.renderHook = Engine::AddPhaseHook(EnginePhase::Render, Render);
    Application::SetURLOpener([](const std::string& url) { DesktopOpener::Open(url); });
    return true;
}

// Also cleans up after a partly finished Open. What depends on the context or on SDL goes first:
// the UI's GL objects need the context alive, and SDL_Quit ends all its subsystems.
void Window::Close() {
    Application::SetURLOpener(nullptr);
    DesktopOpener::ReapFinished();
    engine::detail::CloseAudioOutput();
    if (g.inputHook) Engine::RemovePhaseHook(g.inputHook);
    if (g.renderHook) Engine::RemovePhaseHook(g.renderHook);
    if (g.context) {
        engine::detail::ShutdownUiDrawing();
        engine::detail::ForgetSceneMeshes();
        SDL_GL_DeleteContext(g.context);
    }
    if (g.window) SDL_DestroyWindow(g.window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    // This also forgets the screenshot path and result, so read the result before closing.
    g = {};
}

bool Window::isOpen() {
    return g.window != nullptr;
}

// Taken at the end of the next Render; until then screenshot() reports Pending, and a second
// request replaces the path.
void Window::RequestScreenshot(std::string path) {
    g.screenshotPath = std::move(path);
    g.screenshot = Screenshot::Pending;
}

// Queues a press and a release that PumpEvents handles like real ones, so the click takes effect
// in an Input phase, not on return.
bool Window::PostClick(Vector2 screenPoint) {
    if (!g.window) return false;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(g.window, &ww, &wh);
    // The inverse of PointerPosition: with 1600x1200 pixels over an 800x600 window, (200, 1100)
    // goes back to (100, 50).
    const float sx = static_cast<float>(std::max(ww, 1)) / static_cast<float>(std::max(Screen::width(), 1));
    const float sy = static_cast<float>(std::max(wh, 1)) / static_cast<float>(std::max(Screen::height(), 1));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(g.window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(screenPoint.x * sx);
        e.button.y = static_cast<int>((static_cast<float>(Screen::height()) - screenPoint.y) * sy);
        if (SDL_PushEvent(&e) < 0) return false;
    }
    return true;
}

Window::Screenshot Window::screenshot() {
    return g.screenshot;
}
