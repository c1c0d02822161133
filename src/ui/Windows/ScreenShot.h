#pragma once
// Developer tool: saves the current frame as "<folder>/screenshot <n>.png".
#include <string>

#include "platform/engine/Component.h"

class ScreenShot : public engine::Component {
public:
    int _multiply = 1;         // size factor of the capture
    std::string _folderPath;   // set in the scene
    std::string _screenPath;   // the last file written

    void TakeScreenshot();
    void MakeScreenshotFolder();
    bool ScreenshotFolderExists() const;
};
