#pragma once

// What the commands read of the view when they compose filters: the active page, the inner
// favourites tab and the "Фильтр" check mark. The window implements it; rirtool keeps its own.

namespace zalvon::editor {

// Pages of PageControl1, in tab order.
enum class ServicePage { TV, Radio, Favourites };

// Inner tabs of glPageControl2 on the favourites page, in tab order.
enum class FavouritesTab { TV, Radio };

class ViewState {
public:
    virtual ~ViewState() = default;
    virtual ServicePage activePage() const = 0;
    virtual FavouritesTab activeFavouritesTab() const = 0;
    virtual bool filterChecked() const = 0;
};

// The window as Open leaves it: the TV page and its inner TV tab, "Фильтр" off.
class ViewAfterOpen : public ViewState {
public:
    ServicePage activePage() const override { return ServicePage::TV; }
    FavouritesTab activeFavouritesTab() const override { return FavouritesTab::TV; }
    bool filterChecked() const override { return false; }
};

}  // namespace zalvon::editor
