/*
 * Keeps object templates parsed from XML in a process-wide map by name. The public lookups and
 * registrations call Scan first, which reads the content folder once and passes each document to
 * RegisterDocument. A Template shares ownership of the document its object node points into, so a
 * file's document lives as long as a template from it does. The registered reset replaces the
 * whole store, which destroys the stored templates and makes the next call scan again.
 */
#include "engine/core/Template.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <filesystem>
#include <iterator>
#include <map>

namespace Engine {

namespace {
struct Store {
    bool scanned = false;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> byName;
};

Store& Templates() {
    static Store store;
    return store;
}

StaticReset reset{[] { Templates() = Store{}; }};
} // namespace

Template::Template(std::string name, std::string label, std::shared_ptr<pugi::xml_document> document,
                   pugi::xml_node object)
    : templateName(std::move(name)), templateLabel(std::move(label)), document(std::move(document)), object(object) {}

// The pointer holds only while the store keeps this entry: a reset, or RegisterDocument with the
// same name, destroys the template behind it.
const Template* Template::Find(std::string_view name) {
    Scan();
    auto found = Templates().byName.find(name);
    return found == Templates().byName.end() ? nullptr : found->second.get();
}

// The map is ordered, so the result comes in name order.
std::vector<const Template*> Template::WithLabel(std::string_view label) {
    Scan();
    std::vector<const Template*> out;
    for (const auto& [name, stored] : Templates().byName)
        if (stored->label() == label) out.push_back(stored.get());
    return out;
}

bool Template::RegisterFromText(std::string_view xmlText) {
    Scan();
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(xmlText.data(), xmlText.size())) return false;
    return RegisterDocument(std::move(document));
}

const Template* Template::RegisterDownloaded(std::string_view xmlText, std::string_view name,
                                            std::string_view label, std::string& refusal) {
    Scan();
    auto document = std::make_shared<pugi::xml_document>();
    if (const auto parsed = document->load_buffer(xmlText.data(), xmlText.size()); !parsed) {
        refusal = std::string("the file is not XML: ") + parsed.description();
        return nullptr;
    }
    const pugi::xml_node root = document->child("templates");
    const auto templates = root.children("template");
    // A missing root yields a null node with no children, so the count is 0 and the refusal below
    // covers that case too. Two templates are refused even if one has the right name.
    const auto count = std::distance(templates.begin(), templates.end());
    const pugi::xml_node element = root.child("template");
    if (count != 1 || element.attribute("name").value() != name || !element.child("object")) {
        refusal = "the file does not hold exactly one template named " + std::string(name);
        return nullptr;
    }
    // The store is touched only after the checks on the text have passed, so refused text leaves
    // it unchanged.
    auto& byName = Templates().byName;
    if (auto found = byName.find(name); found != byName.end()) {
        if (found->second->label() == label) return found->second.get();
        refusal = "another template is already named " + std::string(name);
        return nullptr;
    }
    const pugi::xml_node object = element.child("object");
    // Moving the shared_ptr leaves the document itself where it is, so the object handle taken
    // above stays valid.
    auto added = std::make_unique<Template>(std::string(name), std::string(label), std::move(document), object);
    return byName.emplace(std::string(name), std::move(added)).first->second.get();
}

// False means only that the <templates> root is missing; elements skipped for lack of a name or
// object still give true.
bool Template::RegisterDocument(std::shared_ptr<pugi::xml_document> document) {
    auto root = document->child("templates");
    if (!root) return false;
    for (auto element : root.children("template")) {
        auto object = element.child("object");
        std::string name = element.attribute("name").value();
        if (!object || name.empty()) {
            Log::Warning("Template::RegisterDocument::A template without a name or an <object> is skipped.");
            continue;
        }
        // Assignment lets a later template replace an earlier one of the same name. The templates
        // of one file share its document.
        Templates().byName[name] =
            std::make_unique<Template>(name, element.attribute("label").value(), document, object);
    }
    return true;
}

void Template::Scan() {
    auto& store = Templates();
    if (store.scanned) return;
    store.scanned = true;
    std::error_code ec;
    // Without a templates folder the iterator starts at its end, and the store simply begins
    // without shipped templates.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::ContentRoot() / "templates", ec)) {
        if (entry.path().extension() != ".xml") continue;
        auto document = std::make_shared<pugi::xml_document>();
        auto result = document->load_file(entry.path().c_str());
        if (!result || !RegisterDocument(document))
            Log::Error("Template::Scan::Can't read templates from " + entry.path().string() + ".");
    }
}

} // namespace Engine
