#pragma once
// Teaches the view bundles the lift's and the warehouse's own view configs:
//   {"type": "LiftViewConfig", "view_objects": [...], "box_objects": [...], "bottom_objects": [...],
//    "block_objects": [...], "fountainItem": "..."}
//   {"type": "TradeViewConfig", "view_objects": [...], "m_Trolley": "...", "m_TrolleyMaterials": [...],
//    "fountain_item": "..."}
class LineViewConfigReaders {
public:
    // Safe to call more than once.
    static void Register();
};
