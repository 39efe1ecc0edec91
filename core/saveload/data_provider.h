#pragma once

#include "core/tessera.h"
#include "platform/object/asset.h"

namespace Tessera::Core {

/// The key-value store that profiles are kept in. Unless a class knows better, numbers are kept as text.
class IDataProvider : public Asset {
public:
    std::string title, description;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    virtual float GetFloat(std::string_view key, float defaultValue = 0);
    virtual int GetInt(std::string_view key, int defaultValue = 0);
    virtual void SetFloat(std::string_view key, float value);
    virtual void SetInt(std::string_view key, int value);

    /// Makes every change so far permanent, all or none. False, after a logged error, when it could not.
    virtual bool Commit() { return true; }

    void Describe(Fields& fields) override;
};

/// Keeps everything in the device's preferences.
class DataProviderDefault : public IDataProvider {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    int GetInt(std::string_view key, int defaultValue) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    bool Commit() override;
};

}  // namespace Tessera::Core
