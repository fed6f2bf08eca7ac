// What every node built from a document carries: its unique name, class name, string
// properties, the property record named by the class, and the loader that placed it.
#pragma once

#include <memory>
#include <string>

#include "leveldoc/LevelDescription.h"
#include "leveldoc/PropertyRecord.h"

namespace lh {

class LevelLoader;

class DocumentObject {
public:
    virtual ~DocumentObject() = default;

    const std::string& uniqueName() const { return uniqueName_; }
    const std::string& className() const { return className_; }
    const PropertyDictionary& properties() const { return properties_; }
    PropertyRecord* record() const { return record_.get(); }
    // The record when it is of class R; a record of another class counts as none.
    template <class R> R* recordOf() const {
        return record_ && record_->className() == R::kClassName ? static_cast<R*>(record_.get()) : nullptr;
    }
    // None until the node has been placed by a loader, and again once that loader is gone.
    LevelLoader* owningLoader() const { return loader_; }

protected:
    void takeDescription(const NodeDescription& description);
    void setUniqueName(const std::string& name) { uniqueName_ = name; }

private:
    friend class LevelLoader;
    // A record of the registered class named by the class name, filled from the properties.
    void attachRecord();
    void setOwningLoader(LevelLoader* loader) { loader_ = loader; }

    std::string uniqueName_;
    std::string className_;
    PropertyDictionary properties_;
    std::unique_ptr<PropertyRecord> record_;
    LevelLoader* loader_ = nullptr;
};

} // namespace lh
