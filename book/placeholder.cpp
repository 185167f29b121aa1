// The book library; its windows and logic join it file by file.
