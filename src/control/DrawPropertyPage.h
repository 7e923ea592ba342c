#pragma once

#include "platform/ole/PropertyPage.h"

#include <map>

namespace ovk {

// The control's "General" page: what it shows, its grid, its page size and its zoom.
class CORVEKDrawPropPage final : public PropertyPage {
public:
    CORVEKDrawPropPage();

private:
    void OnInitDialog() override;
    void ShowValues() override;
    bool ApplyValues() override;

    std::map<int, long> shown_; // by dialog item: the value that the control has
};

} // namespace ovk
