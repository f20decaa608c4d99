// The page's side of the window, written in JavaScript (the page_*.js libraries):
// what the program asks of the DOM. Places and sizes are in twips; text is
// UTF-8. Names are the design's names, "lblSet_k" for row k of the label array.
//
//   dm_create_control(0, "cmdExit", 0, "E&xit", 7560, 5520, 1695, 495, 0);
//   dm_set_enabled("cmdPrint", 1);
#pragma once

#include "ui/web/page_events.h"

extern "C" {

void dm_create_window(const char* host_id, const char* caption);
void dm_create_control(int id, const char* name, int kind, const char* caption, int left, int top,
                       int width, int height, int flags);
void dm_set_named_by(const char* name, const char* named_by);
void dm_set_scroll(const char* name, int min, int max, int value);
// The buttons that Enter and Esc press.
void dm_set_key_buttons(const char* default_name, const char* cancel_name);
void dm_create_menu(int id, const char* name, const char* caption, const char* parent, int opens,
                    int separator, int checkable, int checked);

void dm_set_enabled(const char* name, int enabled);
void dm_set_visible(const char* name, int visible);
void dm_set_caption(const char* name, const char* caption);
void dm_set_place(const char* name, double left, double top);
int dm_value(const char* name);
// Selects or clears an option, moves the scroll bar's thumb; tells the program nothing.
void dm_set_value(const char* name, int value);
void dm_set_focus(const char* name);
void dm_load_row(int k);
void dm_unload_row(int k);
void dm_menu_set_enabled(const char* name, int enabled);
void dm_menu_set_checked(const char* name, int checked);

// Returns once the user has closed the box: the page suspends the program meanwhile.
void dm_show_message(const char* prompt, const char* title, int warning);
void dm_set_busy(int busy);
void dm_set_clipboard(const char* text);
void dm_announce(const char* text);

int dm_viewport_width();
int dm_viewport_height();
// The window's outer size in CSS pixels: its frame, title bar and menu bar included.
double dm_window_width();
double dm_window_height();
// What names[i] needs to show texts[i] (its own caption where that is empty),
// in CSS pixels: sizes[2i] its width, sizes[2i + 1] its height.
void dm_needed_sizes(int count, const char* const* names, const char* const* texts, int* sizes);
int dm_text_width(const char* name, const char* text);  // in 64ths of a CSS pixel
void dm_lay_out(double pixels_per_twip, double font_scale, int column);
void dm_place_window(double left_px, double top_px);

void dm_end_program();

void dm_print_begin();
void dm_print_text(double left, double top, const char* text);
void dm_print_new_page();
double dm_print_column_width();
double dm_print_line_height();
int dm_print_open(const char* title);

}  // extern "C"
