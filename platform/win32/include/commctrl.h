// The common controls: the tree view and trackbar window classes and image lists.
#pragma once

#include <windows.h>

#include <win32/image_list.h>
#include <win32/tree_view.h>
#include <win32/trackbar.h>
