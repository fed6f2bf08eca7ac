// The record a level document attaches to a node by its class name: typed values read from the
// node's string properties.
#pragma once

#include <map>
#include <string>

namespace lh {

using PropertyDictionary = std::map<std::string, std::string>;

class PropertyRecord {
public:
    virtual ~PropertyRecord() = default;
    virtual std::string className() const = 0;
    virtual void setPropertiesFromDictionary(const PropertyDictionary& dictionary) = 0;

protected:
    // Each leaves the field as it is when the key is absent.
    static void read(const PropertyDictionary& dictionary, const char* key, std::string& field);
    // The leading decimal value of the text; 0 when there is none.
    static void read(const PropertyDictionary& dictionary, const char* key, float& field);
    // False for "", "0" and "false"; true for any other text.
    static void read(const PropertyDictionary& dictionary, const char* key, bool& field);
};

} // namespace lh
