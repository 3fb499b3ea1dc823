#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Engine {

// A picture, or a plain coloured rectangle when it has none, tinted by its colour.
class Image : public Graphic, public ILayoutElement {
public:
    // The name of the picture in the sprite registry; empty for none.
    std::string sprite;

    // Logs a warning when no picture has that name; the image then shows its plain colour. A change
    // marks the layout, as the picture gives the preferred size.
    void SetSprite(std::string spriteName);
    const Sprite* activeSprite() const;

    // The picture's own size; 0 without one.
    float preferredWidth() const override;
    float preferredHeight() const override;
};

} // namespace Engine
