// Stand-in for the MFC classes the framework derives from and calls: the application
// object, windows with message maps and reflection, the BUTTON, COMBOBOX, tree and
// trackbar controls, image lists, modeless dialogs from templates, device contexts and GDI
// objects, points and rectangles, and the wide string class.
#pragma once
#include <afx/string.h>
#include <afx/object.h>
#include <afx/geometry.h>
#include <afx/gdi.h>
#include <afx/msgmap.h>
#include <afx/wnd.h>
#include <afx/button.h>
#include <afx/edit.h>
#include <afx/combo_box.h>
#include <afx/tree_ctrl.h>
#include <afx/slider_ctrl.h>
#include <afx/image_list.h>
#include <afx/dialog.h>
#include <afx/app.h>
