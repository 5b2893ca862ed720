// The few secrets the support tools need (the mail account's password, the
// translation service's key). They are kept in the persistent store under
// keys of their own, outside the settings record, so that neither the cloud
// copy nor a bug report's attached settings ever carries them, and the
// console's setting commands cannot print them.
#pragma once

#include <string>
#include <string_view>

namespace ToolSecrets {

inline constexpr std::string_view kMailPassword = "feedback_mail_password";
inline constexpr std::string_view kTranslatorKey = "translator_key";

std::string Get(std::string_view name);
// An empty value removes the secret.
void Set(std::string_view name, const std::string& value);
bool Has(std::string_view name);

}  // namespace ToolSecrets
