/*
 * Keeps each secret in the key-value store under "secret-" plus its name. Get answers "" for an
 * absent one, which is how Has tells that none is set.
 */
#include "tools/tool_secrets.h"

#include "platform/key_value_store.h"

namespace {
std::string StoreKey(std::string_view name) { return "secret-" + std::string(name); }
}  // namespace

namespace ToolSecrets {

std::string Get(std::string_view name) { return KeyValueStore::Instance().GetString(StoreKey(name), ""); }

void Set(std::string_view name, const std::string& value) {
  if (value.empty())
    KeyValueStore::Instance().DeleteKey(StoreKey(name));
  else
    KeyValueStore::Instance().SetString(StoreKey(name), value);
}

bool Has(std::string_view name) { return !Get(name).empty(); }

}  // namespace ToolSecrets
