#include "Serv_Proc_Waiting.h"

#include <mutex>

#include "services_wait.h"

namespace {

// The window layer has no animation control of its own; the dialog's animation area is a
// plain window of that class, and CAnimateCtrl keeps the clip and play state.
void ensureAnimationClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    WNDCLASSA animation{};
    animation.lpfnWndProc = DefWindowProcA;
    animation.lpszClassName = "SysAnimate32";
    animation.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    RegisterClassA(&animation);
  });
}

}  // namespace

Serv_Proc_Waiting::Serv_Proc_Waiting(CWnd* pParent) : CDialog(IDD_SERVICES_WAIT, pParent) {}

Serv_Proc_Waiting::~Serv_Proc_Waiting() {
  if (m_hWnd != nullptr) {
    m_bDeleting = true;
    DestroyWindow();
  }
}

BOOL Serv_Proc_Waiting::CreateModeless() {
  ensureAnimationClass();
  return Create(IDD_SERVICES_WAIT, nullptr);
}

void Serv_Proc_Waiting::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WAIT_PROGRESS, m_progress);
  DDX_Control(pDX, IDC_WAIT_ANIMATION, m_animation);
}

BOOL Serv_Proc_Waiting::OnInitDialog() { return CDialog::OnInitDialog(); }

void Serv_Proc_Waiting::SetStatusText(LPCSTR text) { SetDlgItemText(IDC_WAIT_STATUS, text); }

void Serv_Proc_Waiting::SetProgressRange(int low, int high) { m_progress.SetRange32(low, high); }

void Serv_Proc_Waiting::SetProgressPos(int position) { m_progress.SetPos(position); }

void Serv_Proc_Waiting::ShowProgress() { m_progress.ShowWindow(SW_SHOW); }

void Serv_Proc_Waiting::HideProgress() { m_progress.ShowWindow(SW_HIDE); }

void Serv_Proc_Waiting::HideAnimation() { m_animation.ShowWindow(SW_HIDE); }

void Serv_Proc_Waiting::StartAnimation() {
  if (m_animation.Open(IDR_WAIT_ANIMATION)) m_animation.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
}

void Serv_Proc_Waiting::StopAnimation() { m_animation.Close(); }

void Serv_Proc_Waiting::PostNcDestroy() {
  if (!m_bDeleting) delete this;
}
