/*
 * Gives the star images under this object the same sprite whenever the component is enabled.
 */
#include "ui/ClearRatingStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ClearRatingStars, Engine::Behaviour, "Velmora.ClearRatingStars") {
    type.Field("unselectedStarSprite", &ClearRatingStars::unselectedStarSprite);
}

void ClearRatingStars::OnEnable() {
    // Only direct children are visited, and a child without an Image is passed over.
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* star = transform().GetChild(i)->GetComponent<Engine::Image>())
            star->SetSprite(unselectedStarSprite);
}

} // namespace Velmora
