#pragma once

namespace Velmora {

// A form row that can take the place of another row it is dropped on.
class IDraggableFormItem {
public:
    virtual ~IDraggableFormItem() = default;
    // Moves this row's item to the position of `f`'s item; a row of another kind changes nothing.
    virtual void MoveTo(IDraggableFormItem& f) = 0;
};

} // namespace Velmora
