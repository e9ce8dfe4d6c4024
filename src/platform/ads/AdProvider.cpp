/*
 * Keeps the process's provider in one function-local static, which instance() fills on demand.
 */
#include "platform/ads/AdProvider.h"

#include "platform/ads/UnfilledAdProvider.h"

namespace ads {
namespace {

std::unique_ptr<AdProvider>& installed() {
  static std::unique_ptr<AdProvider> provider;
  return provider;
}

}  // namespace

AdProvider& AdProvider::instance() {
  std::unique_ptr<AdProvider>& provider = installed();
  if (!provider) provider = std::make_unique<UnfilledAdProvider>();
  return *provider;
}

// The assignment destroys the previous provider, so references taken from instance() earlier
// dangle.
void AdProvider::install(std::unique_ptr<AdProvider> provider) { installed() = std::move(provider); }

}  // namespace ads
