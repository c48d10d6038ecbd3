# The Qt modules the libraries of src/ link. The main build and the fuzz project both find
# them from this one list, so a module added here reaches both.
set(HRX_QT_MODULES Core SerialPort Widgets Multimedia Network)
