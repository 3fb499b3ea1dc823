// The catalogue document the service sends.
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"
#include "scenario/ScenarioManifestXml.h"

#include <pugixml.hpp>

VELMORA_FUZZ_TARGET(catalogue_xml) {
    Fuzzing::FuzzWorld world;
    pugi::xml_document document;
    // The load result is false when parsing fails, so the reader is given only documents that
    // parsed completely.
    if (document.load_buffer(input.data(), input.size())) Velmora::ScenarioManifestXml::Read(document);
}
