// The registers library; its windows and logic join it file by file.
