#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/DropdownOption.h"
#include "engine/ui/ICancelHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Image;
class Text;

// A control showing its chosen option; pressed, it opens a list built from its template with one
// entry per option, in front of everything, over a screen-wide blocker that closes it when clicked.
// The entries go one under another from where the template's entry sits, each as tall as it and
// taking the pointer across its row; more than the list's room holds scroll inside that room, by the
// wheel and by dragging, opening with the chosen entry in view.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // The list, kept inactive; its copy is what opens.
    Ref<GameObject> templateObject;
    // Inside the template: the entry's label and picture; the entry is the label's parent object.
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<DropdownOption> options;

    UIEvent<int> onValueChanged;

    int value() const { return selected; }
    // Kept within the options (0 without any). The notifying form fires onValueChanged on a real change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& added);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return list.Get() != nullptr; }
    // An entry of the open list was chosen.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void Start() override;
    void OnDisable() override;

private:
    int Clamp(int index) const;
    void Apply(int index, bool notify);
    void BlockTheScreen();
    void FillEntry(GameObject& entry, const std::vector<int>& labelPath,
                   const std::optional<std::vector<int>>& imagePath, int index);

    int selected = 0;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
};

} // namespace Engine
