#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where a named button or axis takes its value from.
enum class InputSource { Keys, MouseX, MouseY, MouseScroll, JoystickAxis };

// One entry of the input map. Several entries may share a name; the name then reads the entry
// with the largest value (keys and a joystick both driving "Horizontal").
struct InputMapEntry {
    std::string name;
    InputSource source = InputSource::Keys;
    std::vector<std::string> positiveKeys; // the button's keys, and the axis's positive direction
    std::vector<std::string> negativeKeys;
    int joystickAxis = 0;    // 0 is the first axis of the stick
    float gravity = 3.f;     // units per second back to 0 once released (keys); 0: at once
    float sensitivity = 3.f; // keys: units per second towards the target (0: at once); others: scale
    float dead = 0.001f;     // joystick values below this read 0
    bool snap = false;       // keys: pressing the opposite direction starts from 0
    bool invert = false;
};

// The named buttons and axes, read from an XML file:
//
//   <inputMap>
//     <input name="Horizontal" gravity="3" sensitivity="3" snap="true">
//       <positive key="right"/><positive key="d"/>
//       <negative key="left"/><negative key="a"/>
//     </input>
//     <input name="Mouse X" source="mouse x" sensitivity="0.1"/>    also "mouse y", "mouse scroll"
//     <input name="Joy X" source="joystick axis" axis="0" dead="0.19"/>
//     <input name="Submit"><positive key="return"/></input>
//   </inputMap>
//
// A faulty entry (unknown key or source, no name) is logged and left out; the rest still load.
class InputMap {
public:
    static InputMap Parse(std::string_view xml, std::string_view origin);
    static InputMap Load(const std::filesystem::path& file);
    // The shipped map, "input/InputMap.xml" in the content folder.
    static InputMap LoadShipped();

    const std::vector<InputMapEntry>& entries() const { return list; }
    bool Has(std::string_view name) const;

private:
    std::vector<InputMapEntry> list;
};

} // namespace Engine
