#pragma once
// What an element tells the layout about its size along an axis (0 = width, 1 = height).
// A negative value means "no opinion".
namespace ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace ui
