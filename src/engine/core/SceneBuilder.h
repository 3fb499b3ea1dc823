#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <pugixml.hpp>

#include <vector>

namespace Engine {

class GameObject;
class Object;
class Scene;
class Template;
class Transform;

// Turns scene data into objects: builds every object and component, sets fields, binds references,
// and only then wakes them, so Awake sees the data. Also writes live objects back as data (for copies).
//
//   <object name="Menu" tag=".." layer="5" active="false" position="0 1 0" rotation="0 90 0" scale="1 1 1">
//     <component type="Velmora.MainMenu" enabled="true">
//       <field name="title" value="Main"/>            a value (or the element's text)
//       <field name="panel" ref="Panel"/>             a path: relative to this object, "/" from the root,
//       <field name="owner" ref=".." component="Velmora.Menu"/>   ".." the parent, "." this object
//       <field name="names"><item value="a"/><item value="b"/></field>   a list
//       <field name="onClick"><listener target=".." component="Velmora.Menu" method="open"/></field> records
//     </component>
//     <object name="Panel"/>
//     <instance template="Row" name="Row 1" position="0 0 0"/>   a stored template, built in place
//   </object>
class SceneBuilder {
public:
    static bool BuildScene(const pugi::xml_node& sceneElement, Scene& scene);
    static GameObject* Instantiate(const Template& original, Transform* parent,
                                   const Vector3* position = nullptr, const Quaternion* rotation = nullptr);
    static GameObject* Clone(const GameObject& original, Transform* parent, const Vector3* position = nullptr,
                             const Quaternion* rotation = nullptr);
};

} // namespace Engine
