/*
 * Ties both buttons to closing the window, subscribing each only if not yet held.
 */
#include "screens/Map/DownloadBundleNowWindow.h"

#include "screens/Common/WindowClose.h"

void DownloadBundleNowWindow::AtInit() {
    if (okButton && !m_Ok) m_Ok = WindowClose::WhileHeld(okButton, this);
    if (closeButton && !m_Close) m_Close = WindowClose::WhileHeld(closeButton, this);
}
