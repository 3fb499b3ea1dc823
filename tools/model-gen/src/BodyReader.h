#pragma once

#include "ModelData.h"

#include <filesystem>
#include <pugixml.hpp>

namespace ModelGen {

// Reads a character body: a skeleton, solids weighted to its bones, face shapes and clips, each
// from its own file next to the body's, scaled to the body's height and width:
//
//   <body name="Male" skeleton="Humanoid.xml" face="Face.xml" clips="Clips.xml" height="1.8" width="1.1">
//     <material name="Skin" colour="..."/> ...          the materials the skeleton's solids name
//     <extra> solids with bones="..." </extra>          hair, skirts and the like
//   </body>
//
//   skeleton: <skeleton height="1.75">
//               <bone name="mixamorig:Hips" at="0 0.95 0" tip="0 0.1 0"> child <bone>s </bone>
//               <solids> solids with bones="A B ..." </solids>
//             </skeleton>
//   face:     <face> <shape>s as in models </face>
//   clips:    <clips> <clip name="walk" length="1" loop="true">
//               <key time="0"> <turn bone="..." by="degrees"/> <move bone="..." by="metres"/> </key>
//             </clip> </clips>
//
// A bone's `at` is its offset from its parent at rest; `tip` where a bone without children ends.
// A vertex is weighted to the (at most four) nearest of its solid's bones. A turn is the bone's
// rotation, a move its offset from rest; a looping clip's channels end where they began.
ModelData ReadBody(const pugi::xml_node& root, const std::filesystem::path& folder);

} // namespace ModelGen
