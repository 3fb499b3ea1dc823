#pragma once

#include "ModelData.h"

#include <pugixml.hpp>

namespace ModelGen {

// Reads a model of rooms and furniture:
//
//   <model name="Ward">
//     <material name="Wood" colour="0.6 0.45 0.3"/>          (alpha as a fourth number)
//     <define name="Chair"> solids </define>
//     <node name="Visitor Chair 1" position="x y z" rotation="degrees" scale="1 1 1">
//       solids, <use definition="Chair"/>, <shape>s, child <node>s
//     </node>
//   </model>
//
// Each node with solids gets a mesh of its own name, so a program can find a piece by name.
ModelData ReadProps(const pugi::xml_node& root);

} // namespace ModelGen
