// Property-record classes by their exact (case-sensitive) class name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "leveldoc/PropertyRecord.h"

namespace lh {

class RecordRegistry {
public:
    static RecordRegistry* getInstance();
    static void destroyInstance();

    using Factory = std::function<std::unique_ptr<PropertyRecord>()>;
    void registerClass(const std::string& className, Factory factory);
    template <class Record> void registerClass() {
        registerClass(Record::kClassName, [] { return std::make_unique<Record>(); });
    }
    // A record of that class filled from `properties`; none for a name not registered.
    std::unique_ptr<PropertyRecord> create(const std::string& className,
                                           const PropertyDictionary& properties) const;

private:
    RecordRegistry() = default;
    std::map<std::string, Factory> factories_;
};

} // namespace lh
