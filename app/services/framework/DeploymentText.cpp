/*
 * Loads a site text, cut at 511 characters, or returns empty.
 */
#include "DeploymentText.h"

#include "afxwin.h"

std::string DeploymentText(UINT id) {
  char text[512] = {};
  if (::LoadStringA(AfxGetResourceHandle(), id, text, sizeof text) <= 0) return std::string();
  return text;
}
