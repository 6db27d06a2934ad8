// donate.h: Support > Make a Donation.
#pragma once

#include <string>

#include "desktop.h"
#include "translation.h"

inline constexpr const char* DONATE_CAPTION = TRANSLATABLE("About", "Donate a buck or two...");

// The fallback message that names the donation site.
std::string DonationMessage(const std::string& site);

// Hands the donation page to the user's browser; when that fails, names the site instead.
void OnDonate(Desktop& desktop, const std::string& page, const std::string& site);
