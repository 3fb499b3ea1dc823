#pragma once

#include "scenario/Expression.h"
#include "scenario/IDependencyEncapsulator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// What every gated value shares: its element name and its condition, read from and written to the
// element's <dependencies> child. Subclasses read and write their value children.
class DependencyEncapsulator : public IDependencyEncapsulator {
public:
    // The name of the element the value is read from and written as.
    std::string type;
    // Made blank with the record: unregistered and not holding, so a record made in code stays
    // hidden until it has been written and read back.
    std::unique_ptr<Expression> dependency = std::make_unique<Expression>();

    void LoadFromXml(pugi::xml_node node) final;
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) final;
    bool IsVisible() const final;

protected:
    // The class name the log lines carry.
    virtual std::string_view RecordName() const = 0;
    virtual void ReadValues(pugi::xml_node node) = 0;
    virtual void WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const = 0;

    static void AppendValue(Helpers::XmlHelper& xmlOut, pugi::xml_node element, const std::string& name,
                            const std::string& text);

    // One record per reading in document order; a missing list is logged and gives none.
    template <class Record>
    static std::vector<Record> LoadList(const std::optional<std::vector<pugi::xml_node>>& readings) {
        std::vector<Record> records;
        if (!readings) {
            LogNoReadings(Record::recordName);
            return records;
        }
        for (pugi::xml_node reading : *readings)
            records.emplace_back().LoadFromXml(reading);
        return records;
    }

private:
    static void LogNoReadings(std::string_view recordName);
};

} // namespace Velmora
