#pragma once
// The sdl_gl backend: a window with an OpenGL context that draws the scene and the UI at
// the rendering phase and feeds the input phase from the window's events (keys and the
// pointer; a tap presses UI buttons; closing the window quits the application). Without
// an open window the engine runs on its null backend: nothing drawn, audio state only.
// With an audio device, the window also plays what the audio sources play.

#include <string>

#include "engine/math/Vector2.h"

struct WindowOptions {
    std::string title = "Velkaro";
    // Portrait, as the game is laid out; the window may be resized.
    int width = 540;
    int height = 960;
    // Sound through the default audio device, when there is one.
    bool audio = true;
};

class Window {
public:
    enum class Screenshot { None, Pending, Saved, Failed };

    // Opens the window and hooks it into the frame. False, with the reason logged, when
    // there is no display or no OpenGL context can be made.
    static bool Open(const WindowOptions& options = {});
    static void Close();
    static bool isOpen();

    // Saves the next frame drawn as a PNG file.
    static void RequestScreenshot(std::string path);
    // Posts a left click at a screen point (pixels from the bottom-left corner) to the
    // window's own event queue; the next input phase takes it as a click of the mouse.
    static bool PostClick(Vector2 screenPoint);
    static Screenshot screenshot();
};
