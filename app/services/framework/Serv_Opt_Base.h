// Serv_Opt_Base: the base of the services' option pages, the first page of every order. A page
// is no window of its own: it creates its controls on the wizard's form view (its parent) and
// the wizard forwards their commands to it. The base keeps the parent, the layout metrics, the
// list, the banner and the page's service selection, loads and stores that selection through
// the services store, and shows the service's banner across the top of the page.
//
// The twelve virtual operations are the wizard's contract with the pages, in this order; every
// body here does nothing. The wizard calls CreateControls after RestoreSelection and
// ShowBanner, OnLevelSelected for every command while the page shows, OnOptionChanged (576),
// ReadLocalAreaCode (7714) and OnSelectClicked (834-843) for their controls, SaveSelection
// after StoreSelection and DestroyBanner when it leaves the page (the page destroys its controls
// there), and SaveServiceOptions, SaveCheckOptions and UpdateDiscount in turn while it prepares
// the order.
//
// Pages are made by class name ("Serv_NCOA_Opt"...); each page class registers its maker once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DialogLayout.h"
#include "ServiceSelection.h"
#include "afxwin.h"

class FileObject;

class Serv_Opt_Base {
 public:
  explicit Serv_Opt_Base(CWnd* parent);
  virtual ~Serv_Opt_Base();
  Serv_Opt_Base(const Serv_Opt_Base&) = delete;
  Serv_Opt_Base& operator=(const Serv_Opt_Base&) = delete;

  virtual void CreateControls() {}
  virtual void CreateLevelButtons(int16_t, int16_t, int16_t, int16_t) {}
  virtual void ShowPrices(int16_t, int16_t, int16_t, int16_t) {}
  virtual void ShowDescription() {}
  virtual void OnLevelSelected() {}
  virtual void OnOptionChanged() {}
  virtual void SaveSelection() {}
  virtual void SaveServiceOptions() {}
  virtual void SaveCheckOptions() {}
  virtual void UpdateDiscount() {}
  virtual void ReadLocalAreaCode() {}
  virtual void OnSelectClicked(int32_t) {}

  // The stored selection of the list, normalised, replaces the page's; without one (or without
  // a store) the page keeps its own.
  void RestoreSelection();
  // Hands the page's selection to the store (the wizard has put its service id in first).
  void StoreSelection();
  // The banner of a service group across the top of the page, (0, 0) to (DLG_WIDE, BMP_HI);
  // a service without a banner gets an empty one.
  void ShowBanner(int16_t serviceId);
  void DestroyBanner();
  // The bitmap resource of a service group's banner; 0 for none.
  static UINT BannerOf(int16_t serviceId);

  // Opens a help page of the maker's help site (the wizard's help key; pages with a help link
  // of their own) through the opener the program installed.
  static void OpenHelp(const char* topic);
  using HelpOpener = std::function<void(const char* topic)>;
  static void SetHelpOpener(HelpOpener opener);

  using Maker = std::function<std::unique_ptr<Serv_Opt_Base>(CWnd* parent)>;
  // Answers the maker it replaced (empty when there was none), so a stand-in can put it back.
  static Maker RegisterMaker(const std::string& className, Maker maker);
  static void UnregisterMaker(const std::string& className);
  // Null when no maker of that name is registered.
  static std::unique_ptr<Serv_Opt_Base> Make(const std::string& className, CWnd* parent);

  void SetFileObject(FileObject* list) { m_pFileObject = list; }
  void SetLayout(const DialogLayout& layout) { m_Layout = layout; }
  ServiceSelection& Selection() { return m_Selection; }
  const ServiceSelection& GetSelection() const { return m_Selection; }
  CStatic& Banner() { return m_wndBanner; }

 protected:
  CWnd* m_pParent;
  DialogLayout m_Layout{};
  FileObject* m_pFileObject = nullptr;
  CBitmap m_bmBanner;
  CStatic m_wndBanner;
  ServiceSelection m_Selection{};
};
