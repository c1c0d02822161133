#pragma once
// The window that tells the player a location's scenery is still downloading; the content
// screens provide it through the container.
class IDownloadBundleNowWindow {
public:
    virtual ~IDownloadBundleNowWindow() = default;
    virtual bool IsOpen() const = 0;
    virtual void Show() = 0;
};
