#pragma once

#include <pugixml.hpp>

namespace Velmora::Helpers {
class XmlHelper;
}

// A value that shows only while its condition expression holds, read and written as one element
// whose name the owner chooses.
class IDependencyEncapsulator {
public:
    virtual ~IDependencyEncapsulator() = default;

    virtual void LoadFromXml(pugi::xml_node node) = 0;
    // The element, built in `xmlOut` and not attached: the caller moves it into place.
    virtual pugi::xml_node ToXml(Velmora::Helpers::XmlHelper& xmlOut) = 0;
    virtual bool IsVisible() const = 0;

protected:
    IDependencyEncapsulator() = default;
    IDependencyEncapsulator(const IDependencyEncapsulator&) = default;
    IDependencyEncapsulator(IDependencyEncapsulator&&) = default;
    IDependencyEncapsulator& operator=(const IDependencyEncapsulator&) = default;
    IDependencyEncapsulator& operator=(IDependencyEncapsulator&&) = default;
};
