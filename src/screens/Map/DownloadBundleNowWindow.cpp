#include "screens/Map/DownloadBundleNowWindow.h"

void DownloadBundleNowWindow::AtInit() {
    engine::Ref<DownloadBundleNowWindow> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    if (okButton && !m_Ok) m_Ok = okButton->onClick.Subscribe(close);
    if (closeButton && !m_Close) m_Close = closeButton->onClick.Subscribe(close);
}
