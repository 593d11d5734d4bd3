// The least a window can spend on drawing the bitmap at the render's pace: one event processing per
// pixel and (on X11) the rows drawn sent to the X server once per refresh of the screen, or (on
// Wayland) one block per pixel shown through a plain widget's paint cycle, with nothing read,
// decoded or checked.
#pragma once

// Seconds for the bitmap's 49,152 pixels, each a block of block × block device pixels followed by
// event processing and a zero sleep as in the render; runs a plain window of its own.
double leastDrawingSeconds(int block = 1);
