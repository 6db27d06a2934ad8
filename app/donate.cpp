// donate.cpp: the donation command.
#include "donate.h"

std::string DonationMessage(const std::string& site)
{
    return FillArguments(
        Translate("About", "Please make a donation (and help me pay for college) by visiting %1"), {site});
}

void OnDonate(Desktop& desktop, const std::string& page, const std::string& site)
{
    if (!desktop.OpenUrl(page))
        desktop.ShowMessage(Translate("About", DONATE_CAPTION), DonationMessage(site));
}
