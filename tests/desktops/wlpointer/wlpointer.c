// SPDX-License-Identifier: MIT
/* wlpointer: drive a Wayland pointer from a script, through the wlroots virtual
 * pointer protocol (sway offers it; its headless seat has no pointer device of
 * its own, so `swaymsg seat ... cursor` reaches no client).
 *
 * Reads one command a line from standard input and keeps the same virtual
 * device for the whole run, so a press, moves and a release make one drag:
 *   abs X Y        move to X,Y in output pixels (needs `size`)
 *   size W H       the output's size, for abs (default 1280 800)
 *   move DX DY     relative motion
 *   press [B]      button down (B: left | right | middle, default left)
 *   release [B]    button up
 *   click [B]      press and release
 *   wheel N        N wheel steps (positive: down)
 *   sleep MS       wait
 * Build: make OUT=FOLDER (needs libwayland-dev and wayland-scanner).
 * Run:   WAYLAND_DISPLAY=wayland-1 ./wlpointer < commands
 */
#define _POSIX_C_SOURCE 200809L
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *manager;

static void global_add(void *data, struct wl_registry *reg, uint32_t name, const char *iface,
                       uint32_t version)
{
    (void)data;
    if (!strcmp(iface, wl_seat_interface.name) && !seat)
        seat = wl_registry_bind(reg, name, &wl_seat_interface, 1);
    else if (!strcmp(iface, zwlr_virtual_pointer_manager_v1_interface.name))
        manager = wl_registry_bind(reg, name, &zwlr_virtual_pointer_manager_v1_interface,
                                   version < 2 ? version : 2);
}

static void global_remove(void *data, struct wl_registry *reg, uint32_t name)
{
    (void)data; (void)reg; (void)name;
}

static const struct wl_registry_listener registry_listener = {global_add, global_remove};

static uint32_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static uint32_t button_code(const char *name)
{
    if (!name || !*name || !strcmp(name, "left")) return BTN_LEFT;
    if (!strcmp(name, "right")) return BTN_RIGHT;
    if (!strcmp(name, "middle")) return BTN_MIDDLE;
    return 0;
}

int main(void)
{
    struct wl_display *dpy = wl_display_connect(NULL);
    if (!dpy) { fprintf(stderr, "wlpointer: cannot connect to the Wayland display\n"); return 3; }
    struct wl_registry *reg = wl_display_get_registry(dpy);
    wl_registry_add_listener(reg, &registry_listener, NULL);
    wl_display_roundtrip(dpy);
    if (!manager) { fprintf(stderr, "wlpointer: the compositor offers no virtual pointer\n"); return 3; }
    struct zwlr_virtual_pointer_v1 *ptr = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(dpy);

    unsigned width = 1280, height = 800;
    char line[256];
    int lineno = 0;
    while (fgets(line, sizeof line, stdin)) {
        lineno++;
        char cmd[32] = "", a[64] = "", b[64] = "";
        if (sscanf(line, "%31s %63s %63s", cmd, a, b) < 1 || cmd[0] == '#') continue;
        if (!strcmp(cmd, "size")) {
            width = (unsigned)atoi(a); height = (unsigned)atoi(b);
        } else if (!strcmp(cmd, "abs")) {
            zwlr_virtual_pointer_v1_motion_absolute(ptr, now_ms(), (uint32_t)atoi(a), (uint32_t)atoi(b), width, height);
            zwlr_virtual_pointer_v1_frame(ptr);
        } else if (!strcmp(cmd, "move")) {
            zwlr_virtual_pointer_v1_motion(ptr, now_ms(), wl_fixed_from_int(atoi(a)), wl_fixed_from_int(atoi(b)));
            zwlr_virtual_pointer_v1_frame(ptr);
        } else if (!strcmp(cmd, "press") || !strcmp(cmd, "release") || !strcmp(cmd, "click")) {
            uint32_t code = button_code(a);
            if (!code) { fprintf(stderr, "wlpointer: line %d: unknown button %s\n", lineno, a); return 64; }
            if (strcmp(cmd, "release")) {
                zwlr_virtual_pointer_v1_button(ptr, now_ms(), code, WL_POINTER_BUTTON_STATE_PRESSED);
                zwlr_virtual_pointer_v1_frame(ptr);
            }
            if (strcmp(cmd, "press")) {
                if (!strcmp(cmd, "click")) { wl_display_roundtrip(dpy); }
                zwlr_virtual_pointer_v1_button(ptr, now_ms(), code, WL_POINTER_BUTTON_STATE_RELEASED);
                zwlr_virtual_pointer_v1_frame(ptr);
            }
        } else if (!strcmp(cmd, "wheel")) {
            int n = atoi(a);
            zwlr_virtual_pointer_v1_axis_source(ptr, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(ptr, now_ms(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_int(15 * n), n);
            zwlr_virtual_pointer_v1_frame(ptr);
        } else if (!strcmp(cmd, "sleep")) {
            wl_display_roundtrip(dpy);
            long ms = atol(a);
            struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
            nanosleep(&ts, NULL);
            continue;
        } else {
            fprintf(stderr, "wlpointer: line %d: unknown command %s\n", lineno, cmd);
            return 64;
        }
        wl_display_roundtrip(dpy);
    }
    zwlr_virtual_pointer_v1_destroy(ptr);
    wl_display_roundtrip(dpy);
    wl_display_disconnect(dpy);
    return 0;
}
