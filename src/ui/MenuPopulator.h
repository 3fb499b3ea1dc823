#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace Velmora {

// Base of every on-screen list: clears the previous rows, fills named labels and icons of each new
// row, and switches the list's layout components off once the list has settled (long lists are not
// laid out again every frame).
class MenuPopulator : public Engine::Behaviour {
public:
    // Which rows survive a rebuild: the last ones (such as the row that adds an entry) or the first.
    enum class KeptRows { Last, First };

    bool disableScrollLayouts = false;
    // The layout components this populator switched off; switched on again when it is disabled.
    std::vector<Engine::Ref<Engine::Behaviour>> elementsDisabled;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Destroys every child of `t` (this object when none) but the last `saveX`. Destruction takes
    // effect at the end of the frame, so the destroyed rows still count as children until then.
    void ClearTransform(Engine::Transform* t, int saveX);
    // Destroys every child but the first `saveX`.
    void ClearTransformFrontloaded(Engine::Transform* t, int saveX);
    // Rebuilds the rows of `t` (this object when none) whole: the old rows go except the `kept`
    // ones, and `count` copies of `rowTemplate` take their place in order, the kept last rows staying
    // last. A frozen list is thawed and frozen again once the new rows have settled. `rowTemplate`
    // lives outside `t`: as one of the rows it would be cleared with them.
    std::vector<Engine::GameObject*> RebuildRows(const Engine::GameObject& rowTemplate, std::size_t count,
                                                 Engine::Transform* t = nullptr, int keptRows = 0,
                                                 KeptRows kept = KeptRows::Last);

    void SetChildText(Engine::Transform& origin, std::string_view childName, const std::string& newText);
    // Shows the picture named `newText` on the child's image, or hides the image when it is empty.
    void SetChildIcon(Engine::Transform& origin, std::string_view childName, const std::string& newText);

    // Waits for the list to settle, then switches its layout components off. Started on every enable
    // of a list with `disableScrollLayouts`.
    Engine::Routine DisableScrollViewLayoutElements(Engine::Ref<Engine::RectTransform> t);
    void EnableScrollViewLayoutElements();

private:
    Engine::Transform& Container(Engine::Transform* t);
    Engine::Transform* FindChild(Engine::Transform& origin, std::string_view childName,
                                 std::string_view operation);
    void StartSettling();
    void FreezeLayout(Engine::RectTransform& t);
    void AddDisabled(Engine::Behaviour& element);

    Engine::Coroutine settling;
};

} // namespace Velmora
