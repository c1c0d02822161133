#pragma once
// The HUD's top panel (currency indicators) and bottom panel, which move into overlay mode
// while a window is in front. The game UI root implements it.
class IGUIPanelsOverlay {
public:
    virtual ~IGUIPanelsOverlay() = default;
    virtual void SetTopPanelOverlay(bool overlay) = 0;
    virtual void SetBottomPanelOverlay(bool overlay, bool needBlock, bool needClose) = 0;
};
