// The floor of start-up for the figure of bench/startup.sh: a bare ncurses
// program that draws one full screen (80 x 25 cells of frame characters in
// two colours, the last row ending in "F10 Menu", as the program's first
// screen does) and waits for keys: any key redraws the first row, x ends it.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    init_pair(2, COLOR_BLACK, COLOR_CYAN);
    cchar_t frame, shade;
    setcchar(&frame, L"\u2500", A_NORMAL, 1, nullptr);
    setcchar(&shade, L"\u2591", A_NORMAL, 2, nullptr);
    for (int y = 0; y < LINES - 1; ++y) {
        for (int x = 0; x < COLS; ++x) mvadd_wch(y, x, (x + y) % 5 ? &frame : &shade);
    }
    attrset(COLOR_PAIR(2));
    mvaddstr(LINES - 1, 0, " F6 Next Window  F8 Run  F9 Pause  F10 Menu");
    refresh();
    for (int key = getch(); key != 'x' && key != ERR; key = getch()) {
        mvprintw(0, 0, "key %d", key);
        refresh();
    }
    endwin();
    return 0;
}
