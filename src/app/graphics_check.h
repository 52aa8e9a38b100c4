// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>

// The question Qt asks when the first window is made, asked ahead on a thread of its own.
//
// A Qt Quick window chooses how it draws when it is made: from a render thread of its own if the
// platform says OpenGL may be used from one. On X11 Qt answers by making a throw-away OpenGL
// context, which loads the graphics driver: tens of milliseconds on the user-interface thread,
// before anything of the window can be made. Started as soon as the application object exists,
// the question is answered (and the driver loaded) while the window's QML is compiled, and the
// window finds the answer ready. Qt keeps the answer without guarding it against two threads
// asking at once, so nothing may make a window before wait() has returned.
//
// Asked only where the answer is that costly and the scene graph will use OpenGL: on X11 (xcb),
// with no other scene graph backend named in the environment. Elsewhere this does nothing.
class GraphicsCheck
{
public:
    // Starts the check, where it is needed; the application object must exist.
    GraphicsCheck();
    // Waits for it: a program that ends before making a window does not leave it running.
    ~GraphicsCheck();
    GraphicsCheck(const GraphicsCheck &) = delete;
    GraphicsCheck &operator=(const GraphicsCheck &) = delete;

    // Returns once the answer is there; call before the first window is made.
    void wait();

private:
    std::future<void> m_answer;
};
