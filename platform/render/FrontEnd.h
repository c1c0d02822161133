#pragma once
// The desktop front end: one resizable window that shows the scene and the UI, turns mouse
// and touch input into pointer events of the UI event system, and saves screenshots. It
// works under a real display, Xvfb, or SDL's offscreen driver (SDL_VIDEODRIVER=offscreen).
//
//   render::FrontEnd frontEnd;
//   if (!frontEnd.Open(540, 960)) ...            // no display: run headless instead
//   while (!frontEnd.PumpEvents()) {             // true once the player closed the window
//       engine::Engine::Get().RunFrame();
//       frontEnd.Draw();
//   }
//   frontEnd.SaveScreenshot("shot.png");         // the last drawn frame
#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace render {

// `mine` loads it from a module of its own (FrontEndModule.h) and calls it through its
// virtual table; tests link it directly.
class FrontEnd {
public:
    FrontEnd();
    virtual ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Opens the window; the UI screen takes its size and texts are measured with the window's
    // font. False (and the reason in the log) when no window can be opened.
    virtual bool Open(int width = 540, int height = 960, const std::string& title = "Idle Mine");
    virtual void Close();
    virtual bool IsOpen() const;

    // Handles the window's pending events. True when the player asked to quit.
    virtual bool PumpEvents();
    // Draws the scene's sprites and the UI in drawing order and shows the frame.
    virtual void Draw();
    // Lays the canvases out as Draw would, without drawing: for frames nobody looks at. The
    // last drawn frame is then out of date, so a screenshot draws the scene anew.
    void Layout();
    // Writes the last drawn frame as a PNG. False (and the reason in the log) on failure.
    virtual bool SaveScreenshot(const std::string& path);

    // Whether a window could be opened here (a display or the offscreen driver is there).
    static bool CanOpenWindow();

    // The window gained (true) or lost (false) the input focus, during PumpEvents. Pointers
    // still pressed are lifted without clicks when it is lost.
    engine::Event<bool> OnFocusChanged;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace render
