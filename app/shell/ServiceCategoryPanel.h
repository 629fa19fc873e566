// ServiceCategoryPanel: the service categories of the list window's main screen, built at run
// time from the screen's measured layout: a banner, a caption, nine category radio buttons in a
// group box and two contact lines.
#pragma once

#include <memory>

#include "DialogLayout.h"
#include "afxwin.h"

class ServiceCategoryPanel {
 public:
  struct Category {
    UINT button;
    const char* text;
    int16_t serviceId;
  };
  // In the order of the rows: left and right of rows 1-4, then the subscription.
  static const Category kCategories[9];
  // The button that a service id checks ("Change of Address" for any id without one).
  static UINT ButtonOf(int16_t serviceId);

  explicit ServiceCategoryPanel(CWnd* owner);
  ~ServiceCategoryPanel();

  // The rectangles of the controls for a layout and the width of sixteen capital letters B.
  struct Layout {
    RECT banner, caption, rows[9], separator, group, contact1, contact2;
  };
  static Layout Compute(const DialogLayout& layout, int textWidth);

  void Create();
  void SelectService(int16_t serviceId);
  void Destroy();
  DialogLayout m_layout{};

 private:
  CWnd* m_owner;
  CBitmap m_banner;
  CStatic m_bannerStatic, m_caption, m_contact1, m_contact2, m_separator;
  CButton m_group, m_buttons[9];
};
